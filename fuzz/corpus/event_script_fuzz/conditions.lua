function onBeatHit()
  if curBeat == 8 or curBeat == 24 then
    triggerEvent('Play Animation', 'hey', 'bf')
    cameraShake('camGame', 0.01, 0.2)
  elseif curBeat >= 4 and curBeat <= 6 then
    doTweenZoom('z', 'camGame', 1.2, 0.5)
  end
  if curBeat % 32 then
    triggerEvent('Lyric', 'Hello', 'there')
  end
end
function onStepHit()
  if curStep == 64 then
    makeLuaText('lyric1', 'Hello', 600)
    setTextString('sung', 'La la')
  end
  if curStep >= 100 and curStep <= 104 then
    triggerEvent('Change Character', 'dad', 'rival')
  end
end
